# The mutator and the differential runner as a library, for the tests and
# the command-line tool here and for the fuzz target (fuzz/), whose build
# has no tests: included from both, defined once.
if(NOT TARGET zemro_mutation)
  set(dir ${PROJECT_SOURCE_DIR}/tests/mutation)
  add_library(zemro_mutation STATIC
    ${dir}/broken-values.cxx
    ${dir}/differential.cxx
    ${dir}/document-tree.cxx
    ${dir}/element-positions.cxx
    ${dir}/instance-generator.cxx
    ${dir}/mutator.cxx
    ${dir}/schema-set.cxx
    ${dir}/xerces-validators.cxx
    ${dir}/xml-text.cxx)
  target_compile_features(zemro_mutation PUBLIC cxx_std_17)
  # The command validator runs its command through the tests' child runner.
  target_include_directories(zemro_mutation PUBLIC ${dir}
    ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(zemro_mutation PUBLIC XercesC::XercesC
    PRIVATE zemro_warnings)
endif()
