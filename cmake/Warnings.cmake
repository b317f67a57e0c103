# Every target of ours builds warning-free; natively warnings are errors.
add_compile_options(-Wall -Wextra)
if(NOT WIN32)
  add_compile_options(-Werror)
endif()
