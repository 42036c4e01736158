# The soak on every CI run: the seeded monkey plays the real game for 1,800 s of game time in all,
# split over runs from the menu and from attempts restored at missions across both chapters so that
# it visits every stretch of the level. The menu run is played twice and must give the same
# digests. Headless game time runs at about 30 game seconds a wall second here; these runs take
# about a minute of one core in all. A longer run: scripts/soak.sh.
set(SOAK_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run_soak.sh)
# start  seed  seconds
set(SOAK_RUNS
  "menu 1 300"
  "2 11 125" "5 12 125" "9 13 125" "12 14 125" "14 15 125" "17 16 125"
  "19 17 125" "22 18 125" "24 19 125" "26 20 125" "28 21 125" "30 22 125")
foreach(run ${SOAK_RUNS})
  string(REPLACE " " ";" fields ${run})
  list(GET fields 0 start)
  list(GET fields 1 seed)
  list(GET fields 2 seconds)
  set(extra "")
  if(start STREQUAL "menu")
    set(extra twice)
  endif()
  add_test(NAME soak.${start}.seed${seed}
           COMMAND bash ${SOAK_RUNNER} $<TARGET_FILE:tollip> ${seed} ${seconds} ${start} ${extra}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(soak.${start}.seed${seed} PROPERTIES TIMEOUT 600 LABELS soak)
endforeach()
