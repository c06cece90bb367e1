# Runs the artwork generator into a scratch folder and fails unless it draws
# exactly the committed pictures, byte for byte: none differs, none is
# missing and none is left over. Run by the test halvane_artwork_matches_generator:
#   cmake -DGENERATOR=EXE -DSOURCE=ARTWORK_FOLDER -DSCRATCH=FOLDER -P CompareWithGenerator.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable GENERATOR SOURCE SCRATCH)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the artwork generator failed (${result})")
endif()

file(GLOB_RECURSE drawn RELATIVE "${SCRATCH}" "${SCRATCH}/*")
file(GLOB_RECURSE committed RELATIVE "${SOURCE}"
  "${SOURCE}/*.jpg" "${SOURCE}/*.png" "${SOURCE}/*.bmp" "${SOURCE}/*.svg")
list(SORT drawn)
list(SORT committed)
set(problems "")
foreach(file IN LISTS committed)
  if(NOT file IN_LIST drawn)
    list(APPEND problems "${file}: committed, but the generator no longer draws it")
  endif()
endforeach()
foreach(file IN LISTS drawn)
  if(NOT file IN_LIST committed)
    list(APPEND problems "${file}: drawn, but not committed")
  else()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/${file}" "${SOURCE}/${file}"
      RESULT_VARIABLE different)
    if(different)
      list(APPEND problems "${file}: differs from what the generator draws")
    endif()
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The committed artwork is not what the generator draws:\n  ${text}\n"
    "Run scripts/make-artwork and commit the pictures it changes.")
endif()
list(LENGTH drawn count)
message(STATUS "${count} pictures match the generator")
