# Every automation script under content/scripts/ is a scenario test of the real game: played
# headless at a phone's portrait screen and at a landscape desktop one, and, with
# -DTOLLIP_WINDOWED_TESTS=ON, also in a window under Xvfb. A script that names its own --screen
# plays at that size only.
option(TOLLIP_WINDOWED_TESTS "Also play every scenario script in a window under Xvfb" OFF)

set(SCENARIO_SCREENS 1080x1920 1280x720)
set(SCENARIO_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_scenario.sh)
file(GLOB SCENARIO_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/scripts/*.txt)

foreach(script ${SCENARIO_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  # The options line decides the sizes, so editing a script reconfigures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} first_line LIMIT_COUNT 1)
  set(screens ${SCENARIO_SCREENS})
  if(first_line MATCHES "^# options:.*--screen[ \t]+([0-9]+x[0-9]+)")
    set(screens ${CMAKE_MATCH_1})
  endif()
  set(modes headless)
  if(TOLLIP_WINDOWED_TESTS)
    list(APPEND modes windowed)
  endif()
  foreach(screen ${screens})
    foreach(mode ${modes})
      set(test scenario.${name}.${screen})
      if(mode STREQUAL "windowed")
        set(test ${test}.windowed)
      endif()
      add_test(NAME ${test}
               COMMAND bash ${SCENARIO_RUNNER} $<TARGET_FILE:tollip> ${PROJECT_SOURCE_DIR}/content ${script}
                       ${screen} ${mode}
               WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set_tests_properties(${test} PROPERTIES TIMEOUT 600 LABELS "scenario;${mode}")
      if(TOLLIP_SANITIZE AND mode STREQUAL "windowed")
        # Mesa's GL driver keeps allocations for the life of the process (see tests/CMakeLists.txt).
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
      endif()
    endforeach()
  endforeach()
endforeach()
