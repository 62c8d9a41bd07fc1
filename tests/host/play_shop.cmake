# Runs dravo --shop with its default options against the local test peer: its hands, the table's
# shop (a quick-buy item, a prop package paid by a gem package, a gem package, the day's sale; each
# payment's result pushed by the local peer), a bust, the relief's charge paid with the run's
# fallback package (the level is beyond the gem list), its countdown and its present; the bust
# hand counts as its fourth.
#   cmake -DDRAVO=<program> -DWORK=<folder> -P play_shop.cmake
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRAVO} --fast --shop --data ${WORK}/data RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 110)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dravo exited with ${rc}\n${out}\n${err}")
endif()
foreach(line "auto +event=\"shop\"" "auto +event=\"quick buy\"" "send +conn=\"game\" cmd=4040"
             "recv +conn=\"game\" cmd=4041" "auto +event=\"prop package\"" "auto +event=\"channel\""
             "auto +event=\"paid\" channel=\"google\" product=\"pkg1\""
             "recv +conn=\"lobby\" type=\"FeePush\"" "auto +event=\"shop shows\" gems=\"102\""
             "auto +event=\"sale buy\"" "auto +event=\"sale channel\""
             "auto +event=\"paid\" channel=\"google\" product=\"salepkg\"" "auto +event=\"close shop\""
             "recv +conn=\"game\" cmd=5300" "auto +event=\"relief\" gold=2000 countdown=\"00:05\""
             "auto +event=\"relief charge\"" "auto +event=\"relief channel\""
             "auto +event=\"paid\" channel=\"google\" product=\"\\(fallback\\)\"" "send +conn=\"game\" cmd=5301"
             "recv +conn=\"game\" cmd=3508" "auto +event=\"relief taken\"" "auto +event=\"present\" gold=2000"
             "auto +event=\"leave\" hands=4" "auto +event=\"quit\"" "host +event=\"stop\" reason=\"exit\"")
  if(NOT out MATCHES "${line}")
    message(FATAL_ERROR "the log lacks ${line}:\n${out}")
  endif()
endforeach()
# The bust comes after the shop, and the relief's payment is pushed before the present.
string(FIND "${out}" "event=\"close shop\"" closed)
string(FIND "${out}" "cmd=5300" bust)
if(bust LESS closed)
  message(FATAL_ERROR "the bust came before the shop was over:\n${out}")
endif()
if(NOT out MATCHES "auto +event=\"relief channel\"[^\n]*\n(.*\n)?[^\n]*auto +event=\"gems\" gems=[0-9]+")
  message(FATAL_ERROR "the relief's payment was not pushed:\n${out}")
endif()
# The relief's fallback package is a setting of the run: its ids (eight digits, 32 hexadecimal
# digits) never reach the log.
string(REPEAT "[0-9]" 8 product)
string(REPEAT "[0-9a-f]" 32 hex)
if(out MATCHES "product=\"${product}\"" OR out MATCHES "${hex}")
  message(FATAL_ERROR "the log names the fallback package:\n${out}")
endif()
