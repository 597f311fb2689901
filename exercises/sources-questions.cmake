target_sources(zorb_exercises_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Questions.cpp)
