# Runs dravo --hall --short-result with the local test peer: each next round comes five seconds
# after the result, while the desk's last steps still run. Every round settled is logged under
# its own number, and the desk's gold is the peer's account after each.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall_short.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --hall --short-result --rounds 4 --data ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(r 1 2 3 4)
  if(NOT out MATCHES "auto +event=\"round\" round=${r} before=\"[0-9,]+\" after=\"[0-9,]+\"( cut=\"next round\")? peer=[0-9]+")
    message(FATAL_ERROR "the log lacks round ${r}'s entry:\n${out}")
  endif()
endforeach()
# The next round came before the desk was still at least once: that is what the script is for.
if(NOT out MATCHES "cut=\"next round\"")
  message(FATAL_ERROR "no round was cut short by the next:\n${out}")
endif()
if(out MATCHES "event=\"problem\"")
  message(FATAL_ERROR "the desk's gold and the peer's account differ:\n${out}")
endif()
foreach(line "auto +event=\"done\" rounds=[4-9]" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
