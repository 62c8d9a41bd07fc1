# Runs dravo with the local test peer for less clock than the hands or rounds asked for need: the
# run says how far it got ("hands N of M", "rounds N of M") in its log and on the error output,
# names a visit without a count that fell short (the lobby's), and exits with 1.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_short.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run "table;hands;--hands;3;120" "hall;rounds;--hall;--rounds;3;100")
  list(GET run 0 visit)
  list(GET run 1 what)
  list(SUBLIST run 2 -1 args)
  list(POP_BACK args seconds)
  list(GET args -1 asked)
  execute_process(COMMAND ${DRAVO} --fast ${args} --seconds ${seconds} --data ${WORK}/data-${visit}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "${visit}: dravo exited with ${rc}, not 1\n${out}\n${err}")
  endif()
  string(REGEX MATCH "host +event=\"short\" visit=\"${visit}\" done=\"${what} ([0-9]+) of ${asked}\"" line "${out}")
  if(NOT line OR NOT CMAKE_MATCH_1 LESS asked)
    message(FATAL_ERROR "${visit}: the log does not say how many ${what} of ${asked}:\n${out}")
  endif()
  if(NOT err MATCHES "dravo: ${what} [0-9]+ of ${asked}\n")
    message(FATAL_ERROR "${visit}: the error output does not say how many ${what} of ${asked}: ${err}")
  endif()
  if(NOT out MATCHES "host +event=\"stop\" reason=\"clock\"")
    message(FATAL_ERROR "${visit}: the clock did not end the run:\n${out}")
  endif()
endforeach()
# The lobby's visit cut by the clock before its road's end: it is named as short, besides the hands.
execute_process(COMMAND ${DRAVO} --fast --lobby-tour --seconds 12 --data ${WORK}/data-lobby RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT rc EQUAL 1 OR NOT err MATCHES "dravo: the lobby visit fell short\n" OR NOT err MATCHES "dravo: hands 0 of 3\n")
  message(FATAL_ERROR "lobby: exit ${rc}, want 1 naming the lobby visit and the hands\n${out}\n${err}")
endif()
if(NOT out MATCHES "host +event=\"short\" visit=\"lobby\"" OR out MATCHES "visit=\"lobby\" complete=\"yes\"")
  message(FATAL_ERROR "lobby: the log does not name the lobby visit as short:\n${out}")
endif()
