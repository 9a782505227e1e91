# Where a program's --help sends the reader for the whole story: its manual page, or on
# Windows the README beside it.
function(chemtools_manual_note target)
  if(WIN32)
    set(note "프로그램과 함께 있는 README.txt")
  else()
    set(note "man ${target} (한국어: man -L ko ${target})")
  endif()
  target_compile_definitions(${target} PRIVATE "MANUAL_NOTE=\"${note}\"")
endfunction()
