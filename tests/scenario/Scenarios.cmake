# Every automation script under content/scripts/ is a scenario test of the real game: played
# headless at a phone's portrait screen and at a landscape desktop one, and, with
# -DTOLLIP_WINDOWED_TESTS=ON, also in a window under Xvfb. A script that names its own --screen
# plays at that size only.
option(TOLLIP_WINDOWED_TESTS "Also play every scenario script in a window under Xvfb" OFF)

set(SCENARIO_SCREENS 1080x1920 1280x720)
set(SCENARIO_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_scenario.sh)
file(GLOB SCENARIO_SCRIPTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/scripts/*.txt)

# The table of restored attempts: one row per mission of the level, naming the script that plays an
# attempt restored at it. Each row is the test restored.<id> at the portrait phone's screen, which
# takes the place of that script's ordinary scenario test there.
set(RESTORED_TABLE ${CMAKE_CURRENT_LIST_DIR}/restored_attempts.txt)
set(RESTORED_SCREEN 1080x1920)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RESTORED_TABLE})
file(STRINGS ${RESTORED_TABLE} restored_lines)
set(restored_line_number 0)
set(RESTORED_SCRIPTS "")
foreach(line IN LISTS restored_lines)
  math(EXPR restored_line_number "${restored_line_number} + 1")
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([0-9]+)[ \t]+([^ \t]+)$")
    message(FATAL_ERROR "${RESTORED_TABLE}:${restored_line_number}: expected 'ID SCRIPT', got '${line}'")
  endif()
  set(restored_id ${CMAKE_MATCH_1})
  set(restored_script ${PROJECT_SOURCE_DIR}/content/scripts/${CMAKE_MATCH_2})
  if(NOT EXISTS ${restored_script})
    message(FATAL_ERROR "${RESTORED_TABLE}:${restored_line_number}: no script ${restored_script}")
  endif()
  if(restored_id MATCHES "^[0-9]$")
    set(restored_id 0${restored_id})
  endif()
  add_test(NAME restored.${restored_id}
           COMMAND bash ${SCENARIO_RUNNER} $<TARGET_FILE:tollip> ${PROJECT_SOURCE_DIR}/content ${restored_script}
                   ${RESTORED_SCREEN} headless
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(restored.${restored_id} PROPERTIES TIMEOUT 600 LABELS "restored;scenario;headless")
  list(APPEND RESTORED_SCRIPTS ${restored_script})
endforeach()

# The table holds a row for every mission of the level, each restoring at its id from only what the
# store keeps; the second test plants those faults in a small table of its own.
add_test(NAME restored.table
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_restored.py ${PROJECT_SOURCE_DIR})
add_test(NAME restored.table_faults
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/check_restored_test.py)
set_tests_properties(restored.table restored.table_faults PROPERTIES LABELS "restored")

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
      if(mode STREQUAL "headless" AND screen STREQUAL RESTORED_SCREEN AND script IN_LIST RESTORED_SCRIPTS)
        continue()
      endif()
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
