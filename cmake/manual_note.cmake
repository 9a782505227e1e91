# Where a program's --help sends the reader for the whole story: its manual page, or on
# Windows the README beside it. The program's name is the target's, or the second argument
# where the target is a library of the program.
function(chemtools_manual_note target)
  set(program ${target})
  if(ARGC GREATER 1)
    set(program ${ARGV1})
  endif()
  if(WIN32)
    set(note "같은 폴더의 README.md (짧은 안내: README.txt)")
  else()
    set(note "man ${program} (한국어: man -L ko ${program})")
  endif()
  target_compile_definitions(${target} PRIVATE "MANUAL_NOTE=\"${note}\"")
endfunction()
