# Building the program target alone must make the files the program reads
# beside itself (the city database, the help file): the build's own list of
# the commands that target runs names each of them.
#   cmake -DNINJA=<ninja> -DBUILD_DIR=<build tree> -DTARGET=<target>
#         -DFILES=<file>|<file>... -P program_target.cmake
execute_process(
  COMMAND "${NINJA}" -C "${BUILD_DIR}" -t commands "${TARGET}"
  OUTPUT_VARIABLE commands
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the commands of ${TARGET}: ${errors}")
endif()
string(REPLACE "|" ";" files "${FILES}")
set(missing "")
foreach(file IN LISTS files)
  string(FIND "${commands}" "${file}" at)
  if(at EQUAL -1)
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Building ${TARGET} alone does not make: ${missing}")
endif()
message(STATUS "Building ${TARGET} alone makes ${files}")
