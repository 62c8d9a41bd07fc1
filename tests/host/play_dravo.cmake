# Runs dravo with the local test peer and checks that it played hands at the table and logged them.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_dravo.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --hands 2 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"quick start\"" "scene +name=\"GameScene\"" "connect +conn=\"game\""
             "hand +hand=1 event=\"start\"" "hand +hand=1 event=\"action\" detail=\"chair 0 "
             "hand +hand=1 event=\"board\"" "hand +hand=1 event=\"end\"" "hand +hand=2 event=\"end\""
             "auto +event=\"done\" hands=2" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
