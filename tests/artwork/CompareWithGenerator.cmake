# Runs the artwork generator into a scratch folder and fails unless it draws
# the committed pictures: none differs beyond the tolerance, none is missing
# and none is left over (the comparison is halvane_check_artwork's, see
# ArtworkCheck.h). Run by the test halvane_artwork_matches_generator:
#   cmake -DGENERATOR=EXE -DCHECKER=EXE -DSOURCE=ARTWORK_FOLDER -DSCRATCH=FOLDER -P CompareWithGenerator.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable GENERATOR CHECKER SOURCE SCRATCH)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the artwork generator failed (${result})")
endif()

execute_process(COMMAND "${CHECKER}" "${SOURCE}" "${SCRATCH}" RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "The committed artwork is not what the generator draws (above).\n"
    "Run scripts/make-artwork and commit the pictures it changes.")
endif()
