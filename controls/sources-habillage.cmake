target_sources(zorb_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Habillage.h ${CMAKE_CURRENT_LIST_DIR}/Habillage.cpp)
