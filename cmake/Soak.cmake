# The soak: the bot plays 2,000 levels as a careless player (a wrong tap before one right
# tap in ten) from a fresh folder, and tests/scripts/soak.py checks the run, the save and
# the analytics. It takes long, so it runs only when asked for: it belongs to the ctest
# configuration "Soak" (label soak), which no other run selects. Best on a release build:
#   cmake --preset release && cmake --build --preset release && ctest --preset soak
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_FOUND)
  enable_testing()
  add_test(NAME Soak2000
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/scripts/soak.py
                   $<TARGET_FILE:boxwright> ${CMAKE_BINARY_DIR}/soak-save 2000 0.1 1
           CONFIGURATIONS Soak)
  set_tests_properties(Soak2000 PROPERTIES LABELS soak TIMEOUT 36000)
endif()
