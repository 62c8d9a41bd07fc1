# Runs dravo --hall with the local test peer and checks that it bet on and followed hall rounds, logged
# what the desk showed at each step and each round's bets and gold, left by the back key and the quit
# dialog, and pictured the hall.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_hall.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(pics ${WORK}/pictures)
execute_process(COMMAND ${DRAVO} --fast --hall --rounds 2 --data ${WORK}/data --snapshots ${pics}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
set(card "[A2-9TJQK?][dchs]")
foreach(line "auto +event=\"enter hall\"" "scene +name=\"WrcScene\"" "connect +conn=\"game\"" "hall +event=\"login\""
             "hall +event=\"login finished\" switch=1" "round +round=1 event=\"start\""
             "auto +event=\"bet\" round=1 taps=\"[0-9]:[1-9][0-9]*(,[0-9]:[0-9]+)*\" placed=[1-9][0-9]* confirm=\"button\"" "round +round=1 step=3 event=\"betting open\""
             "bet +round=1 event=\"420\" bets=\"[0-9,]+\"" "bet +round=1 event=\"421\" mine=\"[0-9,]+\" totals="
             "bet +round=1 event=\"result\" areas=\"[-0-9,]+\""
             "auto +event=\"round\" round=1 before=\"[0-9,]+\" after=\"[0-9,]+\" peer=[0-9]+"
             "auto +event=\"limit\" round=2 area=[3-6] chip=100000 placed=0"
             "toast +\"You have reached the bet limit.\""
             "auto +event=\"bet\" round=2 taps=\"[0-9]:[1-9][0-9]*(,[0-9]:[0-9]+)*\" placed=[1-9][0-9]* confirm=\"clock\"" "bet +round=2 event=\"420\""
             "auto +event=\"round\" round=2 before=\"[0-9,]+\" after=\"[0-9,]+\" peer=[0-9]+"
             "round +round=1 event=\"end\"" "round +round=1 event=\"result\""
             "desk +round=1 step=6 public=\"${card} ${card} ${card} ${card} ${card}\" player=\"${card} ${card}\" type=[1-9]"
             "desk +round=1 step=7 banker=\"${card} ${card}\" type=[1-9]"
             "desk +round=1 step=8 winner=\"(player|banker|tie)\""
             "desk +round=1 step=11 biggest winner=\"[A-Za-z]+\""
             "round +round=2 event=\"result\"" "desk +round=2 step=11" "auto +event=\"leave\" rounds=2"
             "auto +event=\"back key\"" "dialog +\"[^\"]+\"" "auto +event=\"confirm leave\"" "hall +event=\"leave\""
             "auto +event=\"done\" rounds=2" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# Against the local peer the desk's gold is the peer's account after every round.
if(out MATCHES "event=\"problem\"")
  message(FATAL_ERROR "the desk's gold and the peer's account differ:\n${out}")
endif()
# Each round's winner on the desk is the one the round's end named.
foreach(r 1 2)
  string(REGEX MATCH "round +round=${r} event=\"end\" detail=\"winner ([0-2])" end "${out}")
  set(code ${CMAKE_MATCH_1})
  string(REGEX MATCH "desk +round=${r} step=8 winner=\"([a-z]+)\"" shown "${out}")
  set(side ${CMAKE_MATCH_1})
  if((code STREQUAL "0" AND NOT side STREQUAL "tie") OR (code STREQUAL "1" AND NOT side STREQUAL "banker")
     OR (code STREQUAL "2" AND NOT side STREQUAL "player"))
    message(FATAL_ERROR "round ${r}: the end named winner ${code}, the desk shows ${side}:\n${out}")
  endif()
endforeach()

# Pictures: the hall's entry, betting open and closed, the winner mark and the win lights of each
# round, the quit dialog.
file(GLOB rounds RELATIVE ${pics} ${pics}/*-round*.png)
list(LENGTH rounds n)
if(n LESS 8)
  message(FATAL_ERROR "want steps 3, 4, 8 and 9 of both rounds pictured, found: ${rounds}")
endif()
file(GLOB toasts RELATIVE ${pics} ${pics}/*-toast*.png)
if(NOT toasts)
  message(FATAL_ERROR "the limit's toast is not pictured")
endif()
file(GLOB dialogs RELATIVE ${pics} ${pics}/*-dialog*.png)
if(NOT dialogs)
  message(FATAL_ERROR "the quit dialog is not pictured")
endif()
file(GLOB scenes RELATIVE ${pics} ${pics}/*-scene*.png)
list(LENGTH scenes n)
if(n LESS 3)
  message(FATAL_ERROR "want the login, the hall's entry and the way back pictured, found: ${scenes}")
endif()
