# The committed pictures and sounds must be exactly what the generator
# makes: it runs into a scratch folder and every file is compared.
if(TARGET zembrolt-assetgen)
  add_dependencies(zembrolt_platform_tests zembrolt-assetgen)
  add_test(NAME assetgen_reproduces_committed_assets
    COMMAND ${CMAKE_COMMAND}
      -DGENERATOR=$<TARGET_FILE:zembrolt-assetgen>
      -DASSETS=${ZEMBROLT_ASSETS_DIR}
      -DSHEET=${CMAKE_SOURCE_DIR}/docs/contact-sheet.png
      -DICONS=${CMAKE_SOURCE_DIR}/packaging/icons
      -DOUT=${CMAKE_CURRENT_BINARY_DIR}/assetgen-check
      -P ${CMAKE_SOURCE_DIR}/tools/assetgen/check_reproducible.cmake)
  set_tests_properties(assetgen_reproduces_committed_assets PROPERTIES
    TIMEOUT 600 COST 500 LABELS assets)
endif()
