# Runs dravo --shop with the local test peer: a hand, the table's shop, a bust, the relief's
# charge (paid, its result pushed by the local peer and shown at the table), its countdown and
# its present.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_shop.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --shop --hands 1 --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"shop\"" "auto +event=\"close shop\"" "recv +conn=\"game\" cmd=5300"
             "auto +event=\"relief\" gold=2000 countdown=\"00:05\"" "auto +event=\"relief charge\""
             "auto +event=\"paid\" channel=\"google\"" "recv +conn=\"lobby\" type=\"FeePush\""
             "auto +event=\"gems\" gems=103" "send +conn=\"game\" cmd=5301"
             "recv +conn=\"game\" cmd=3508" "auto +event=\"relief taken\"" "auto +event=\"present\" gold=2000"
             "auto +event=\"leave\"" "auto +event=\"quit\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The relief's fallback package is a setting of the run: its ids (eight digits, 32 hexadecimal
# digits) never reach the log.
string(REPEAT "[0-9]" 8 product)
string(REPEAT "[0-9a-f]" 32 hex)
if(out MATCHES "product=\"${product}\"" OR out MATCHES "${hex}")
  message(FATAL_ERROR "the log names the fallback package:\n${out}")
endif()
