# cmake --install build --prefix <folder> gives a game that runs from that folder.
set(game_libraries quillmoor_engine quillmoor_platform quillmoor_game)
set_target_properties(${game_libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
set_target_properties(quillmoor PROPERTIES INSTALL_RPATH $ORIGIN/../lib/quillmoor)
install(TARGETS quillmoor ${game_libraries} RUNTIME DESTINATION bin LIBRARY DESTINATION lib/quillmoor)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets DESTINATION share/games/quillmoor PATTERN ".*" EXCLUDE)

# The desktop entry names the prefix, which is known only when installing.
install(CODE "get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
              configure_file(\"${PROJECT_SOURCE_DIR}/src/shell/quillmoor.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/quillmoor.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/quillmoor.desktop DESTINATION share/applications)
