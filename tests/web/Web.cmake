# The web build must play like the native one: an automation script, headless under Node, prints
# what the native build prints and ends with the same code (scripts/web/same_as_native.sh). The
# first stretch is played at both screens on every run; -DTOLLIP_WEB_ALL_SCRIPTS=ON plays every
# script (about three times the native scenario tests' time). Skipped without a web build
# (scripts/web/build.sh makes one; scripts/test.sh does, and requires it).
option(TOLLIP_WEB_ALL_SCRIPTS "Play every automation script in the web build under Node, not only the first stretch" OFF)
set(web_scripts ${PROJECT_SOURCE_DIR}/content/scripts/stretch.txt)
if(TOLLIP_WEB_ALL_SCRIPTS)
  set(web_scripts ${SCENARIO_SCRIPTS})
endif()
foreach(script ${web_scripts})
  get_filename_component(name ${script} NAME_WE)
  file(STRINGS ${script} first_line LIMIT_COUNT 1)
  set(screens ${SCENARIO_SCREENS})
  if(first_line MATCHES "^# options:.*--screen[ \t]+([0-9]+x[0-9]+)")
    set(screens ${CMAKE_MATCH_1})
  endif()
  foreach(screen ${screens})
    set(test web.${name}.${screen})
    add_test(NAME ${test}
             COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/web/same_as_native.sh $<TARGET_FILE:tollip>
                     ${PROJECT_SOURCE_DIR}/content ${script} ${screen}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${test} PROPERTIES TIMEOUT 600 LABELS "web" SKIP_RETURN_CODE 77)
  endforeach()
endforeach()

# The page in Debian's headless Chromium over its DevTools protocol (scripts/web/browser_check.py):
# a trusted touch answers the consent question, a reload right after keeps the answer, the play
# view shows, and without WebGL 2 the page says why. Skipped without a web build or chromium,
# except where TOLLIP_REQUIRE_WEB=1 (scripts/test.sh) requires both: there it fails.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME web.browser
         COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/web/browser_check.py
                 ${PROJECT_SOURCE_DIR}/build/web/bin ${CMAKE_BINARY_DIR}/web-browser
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(web.browser PROPERTIES TIMEOUT 600 LABELS "web" SKIP_RETURN_CODE 77 PROCESSORS 2)
