# What the players get (the Windows programs, the planner page's core) is the
# same byte for byte from the same sources, whatever the folder, the time and
# the time zone of the build, so that anyone can check a download against a
# build of their own (make test builds the zip twice and compares).
# File names the compiler writes (__FILE__, debug information) are relative
# to the tree, not the folder it sits in.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>"
                    "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>")
# The linker writes no time into the PE header or the export table (the field
# is 0; Windows does not need it).
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
