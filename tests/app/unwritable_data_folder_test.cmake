# Runs the game headless on a data folder that can never be made (DATA_DIR lies below a file)
# and on an empty --data-dir, and fails unless the first run says so in exactly one error line
# naming the folder and exits 1 for its lost saves, and the second is refused as a bad option.
execute_process(COMMAND ${GAME} --headless --frames 10 --data-dir ${DATA_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1)
  message(FATAL_ERROR "exit status ${result}, not 1:\n${out}${err}")
endif()
string(REGEX MATCHALL "error:[^\n]*" errors "${out}${err}")
list(LENGTH errors count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${count} error lines, not one:\n${out}${err}")
endif()
string(FIND "${errors}" "${DATA_DIR}" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the error does not name ${DATA_DIR}: ${errors}")
endif()

execute_process(COMMAND ${GAME} --headless --frames 10 --data-dir ""
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0 OR NOT err MATCHES "--data-dir needs a value")
  message(FATAL_ERROR "an empty --data-dir was not refused (${result}):\n${out}${err}")
endif()
