# Start-up, single instance, main menu, report, About box, Num Lock.
target_sources(zorb_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Rapport.cpp)
target_sources(zorb_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckPrevious.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckPrevious.h
  ${CMAKE_CURRENT_LIST_DIR}/KbdLock.cpp
)
