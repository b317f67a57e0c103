# orvask_add_subfolders(): adds every subfolder of the calling folder that has
# a CMakeLists.txt, in name order. Portable parts build everywhere; window parts
# return early outside the Windows build.
function(orvask_add_subfolders)
  file(GLOB parts LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT parts)
  foreach(part ${parts})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt)
      add_subdirectory(${part})
    endif()
  endforeach()
endfunction()
