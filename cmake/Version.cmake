# The release version: read from the VERSION file at the top of the tree, the
# one place it is written. Code includes the generated OrvaskVersion.h; every
# Windows program and the hook library carry it in a version resource.
set(ORVASK_VERSION_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.rc.in)
file(STRINGS ${PROJECT_SOURCE_DIR}/VERSION ORVASK_VERSION LIMIT_COUNT 1)
if(NOT ORVASK_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "VERSION must hold MAJOR.MINOR.PATCH, found '${ORVASK_VERSION}'")
endif()
set(ORVASK_VERSION_MAJOR ${CMAKE_MATCH_1})
set(ORVASK_VERSION_MINOR ${CMAKE_MATCH_2})
set(ORVASK_VERSION_PATCH ${CMAKE_MATCH_3})
# Editing VERSION reconfigures the build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/VERSION)

set(ORVASK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/OrvaskVersion.h.in ${ORVASK_GENERATED_DIR}/OrvaskVersion.h @ONLY)
add_library(orvask-version INTERFACE)
target_include_directories(orvask-version INTERFACE ${ORVASK_GENERATED_DIR})

# orvask_add_version_resource(TARGET "Description"): compiles a VERSIONINFO
# resource with the release version and the target's file name into TARGET.
function(orvask_add_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(ORVASK_FILE_TYPE VFT_APP)
  set(ORVASK_FILE_SUFFIX .exe)
  if(type STREQUAL "SHARED_LIBRARY")
    set(ORVASK_FILE_TYPE VFT_DLL)
    set(ORVASK_FILE_SUFFIX .dll)
  endif()
  set(ORVASK_FILE_NAME ${target}${ORVASK_FILE_SUFFIX})
  set(ORVASK_FILE_DESCRIPTION "${description}")
  set(rc ${CMAKE_BINARY_DIR}/version/${target}-version.rc)
  configure_file(${ORVASK_VERSION_RC_TEMPLATE} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
