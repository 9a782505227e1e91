# The version resource that Windows shows in a program's file properties: product name,
# version, a one-line description and the copyright.
function(chemtools_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(CHEMTOOLS_RC_NAME ${target})
  set(CHEMTOOLS_RC_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
