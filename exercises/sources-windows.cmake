target_sources(zorb_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TabConversion.cpp ${CMAKE_CURRENT_LIST_DIR}/TabConversion.h
  ${CMAKE_CURRENT_LIST_DIR}/UTabMasse.cpp ${CMAKE_CURRENT_LIST_DIR}/UTabMasse.h
  ${CMAKE_CURRENT_LIST_DIR}/UTabPoids.cpp ${CMAKE_CURRENT_LIST_DIR}/UTabPoids.h)
