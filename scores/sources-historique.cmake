# The history of grades (core) and the teacher's window on it.
target_sources(zorb_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Historique.cpp)
