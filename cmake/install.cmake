# Where the programs and their files are installed.
if(WIN32)
  # The ZIP's one folder: both programs with the sample table beside them, so that compconv.exe
  # started by a double-click (in its own folder) finds the table; the README and the licence.
  install(TARGETS boilcalc compconv RUNTIME DESTINATION .)
  install(FILES examples/file1.txt examples/file2.txt DESTINATION .)
  # README.txt for Windows users: Notepad's CRLF line ends, and a UTF-8 byte-order mark so
  # that any Notepad reads it as UTF-8. The full README.md goes beside it.
  file(READ ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt chemtools_readme)
  string(REPLACE "\n" "\r\n" chemtools_readme "${chemtools_readme}")
  string(ASCII 239 187 191 chemtools_bom)
  file(WRITE ${CMAKE_BINARY_DIR}/README.txt "${chemtools_bom}${chemtools_readme}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt README.md DESTINATION .)
  install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
  return()
endif()

install(TARGETS boilcalc compconv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES examples/file1.txt examples/file2.txt DESTINATION ${CHEMTOOLS_EXAMPLES_DESTINATION})

# Manual pages and the changelog are installed compressed, as Debian keeps them: gzip -9n
# stores no name and no time, so the same sources give the same bytes.
set(chemtools_compressed_dir ${CMAKE_BINARY_DIR}/compressed)
set(chemtools_compressed)
foreach(source man/boilcalc.1 man/compconv.1 man/ko/boilcalc.1 man/ko/compconv.1
               packaging/debian/changelog)
  set(output ${chemtools_compressed_dir}/${source}.gz)
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
                     COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND chemtools_compressed ${output})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${chemtools_compressed})

install(FILES ${chemtools_compressed_dir}/man/boilcalc.1.gz ${chemtools_compressed_dir}/man/compconv.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${chemtools_compressed_dir}/man/ko/boilcalc.1.gz ${chemtools_compressed_dir}/man/ko/compconv.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ko/man1)
install(FILES packaging/debian/copyright ${chemtools_compressed_dir}/packaging/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
