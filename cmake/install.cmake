# Where the programs, their manual pages and the sample element table are installed.
install(TARGETS boilcalc compconv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES man/boilcalc.1 man/compconv.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES man/ko/boilcalc.1 man/ko/compconv.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ko/man1)
install(FILES examples/file1.txt examples/file2.txt
        DESTINATION ${CHEMTOOLS_EXAMPLES_DESTINATION})
