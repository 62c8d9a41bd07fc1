# Runs dravo --hall with the local test peer and checks that it followed hall rounds and logged them.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --hall --rounds 2 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"enter hall\"" "scene +name=\"WrcScene\"" "connect +conn=\"game\"" "hall +event=\"login\""
             "hall +event=\"login finished\" switch=1" "round +round=1 event=\"start\""
             "auto +event=\"bet\" round=1" "round +round=1 event=\"end\"" "round +round=1 event=\"result\""
             "round +round=2 event=\"result\"" "auto +event=\"leave\" rounds=2" "hall +event=\"leave\""
             "auto +event=\"done\" rounds=2" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
