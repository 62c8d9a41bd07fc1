# Runs dravo --hall --shop with the local test peer: the hall's quick-gold shop opened by a bet the
# gold does not cover (a quick-buy item by 340, a prop package paid by a gem package, the day's sale;
# each payment's result pushed by the local peer), then the hall's relief, its countdown and its
# present, and the way back to the lobby; the shop and the relief pictured.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall_shop.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --hall --shop --rounds 1 --data ${WORK}/data --snapshots ${pics}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"enter hall\"" "auto +event=\"shop\" round=2" "auto +event=\"shop gold page\""
             "auto +event=\"quick buy\"" "send +conn=\"game\" cmd=340" "recv +conn=\"game\" cmd=320"
             "recv +conn=\"game\" cmd=341" "auto +event=\"shop shows\" gems=\"10\" desk gems=\"10\""
             "auto +event=\"prop package\"" "auto +event=\"channel\"" "auto +event=\"paid\" channel=\"google\" product=\"pkg1\""
             "recv +conn=\"lobby\" type=\"FeePush\"" "auto +event=\"shop shows\" gems=\"110\" desk gems=\"110\""
             "auto +event=\"sale buy\"" "auto +event=\"sale channel\"" "auto +event=\"paid\" channel=\"google\" product=\"salepkg\""
             "auto +event=\"close shop\"" "recv +conn=\"game\" cmd=350"
             "auto +event=\"relief\" gold=3000 countdown=\"00:05\"" "send +conn=\"game\" cmd=351"
             "auto +event=\"relief taken\"" "recv +conn=\"game\" cmd=352" "auto +event=\"present\" gold=\"[0-9,]+\""
             "auto +event=\"leave\"" "auto +event=\"confirm leave\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The relief's take goes after its countdown, and the present follows it.
string(FIND "${out}" "event=\"relief taken\"" taken)
string(FIND "${out}" "cmd=352" present)
if(present LESS taken)
  message(FATAL_ERROR "the present came before the relief was taken:\n${out}")
endif()
# The shop's pages, its sale and the relief are pictured.
foreach(event "shop" "popup")
  file(GLOB found ${pics}/*-${event}.png)
  list(LENGTH found n)
  if(n LESS 2)
    message(FATAL_ERROR "fewer than two ${event} pictures in ${pics}")
  endif()
endforeach()
if(NOT out MATCHES "auto +event=\"relief\"[^\n]*\n[^\n]*snapshot +event=\"popup\"")
  message(FATAL_ERROR "the relief was not pictured:\n${out}")
endif()
