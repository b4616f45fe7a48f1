# vantrel_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [GUI])
# One test executable, run by CTest. A GUI test gets a QApplication on the
# offscreen platform and the message-box recorder (vantrel_testmain_gui);
# without GUI the test gets a QCoreApplication only (vantrel_testmain).
# The label "headless" marks the test programs of the data and numerics
# libraries: the layering check fails when one of them loads Qt's widget or
# painting libraries.
function(vantrel_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_GUI AND "headless" IN_LIST T_LABELS)
    message(FATAL_ERROR "${T_NAME}: a GUI test cannot be headless")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_GUI)
    set(main vantrel_testmain_gui)
  else()
    set(main vantrel_testmain)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} GTest::gtest GTest::gmock)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;VANTREL_BUILD_DIR=${CMAKE_BINARY_DIR};VANTREL_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 600)
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if("headless" IN_LIST T_LABELS)
    vantrel_headless(${T_NAME})
  endif()
  if("threads" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY VANTREL_THREADS_TESTS ${T_NAME})
  endif()
endfunction()

# vantrel_headless(<targets...>): programs that must load neither QtWidgets nor
# QtGui (the layering check reads their link closure and their ldd).
function(vantrel_headless)
  set_property(GLOBAL APPEND PROPERTY VANTREL_HEADLESS_TARGETS ${ARGN})
endfunction()
