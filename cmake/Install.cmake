# What `cmake --install` puts under the prefix, in the GNU layout: the three programs in bin/, the
# resources in share/critter-tower/, the desktop entry, icons and manual pages, and the framework
# (platform, util, net, engine) as the CMake package CritterTower.
include(CMakePackageConfigHelpers)

install(TARGETS critter-tower bundle-tool net-probe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resources/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/critter-tower)

install(FILES ${PROJECT_SOURCE_DIR}/apps/critter-tower/critter-tower.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# tools/make_icon.py draws one picture per size of the hicolor theme.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/Icon/critter-tower-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME critter-tower.png)
endforeach()

# Manual pages made from each program's --help and --version at build time.
find_program(CT_HELP2MAN help2man)
if(CT_HELP2MAN)
  set(manuals)
  foreach(entry "critter-tower|6|a casual 3D shooting game"
                "bundle-tool|1|pack, list, extract and scramble Critter Tower asset bundles"
                "net-probe|1|check that a game server speaks the Critter Tower frames")
    string(REPLACE "|" ";" entry ${entry})
    list(GET entry 0 program)
    list(GET entry 1 section)
    list(GET entry 2 summary)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.${section})
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${CT_HELP2MAN} --no-info --no-discard-stderr --section=${section}
              --name=${summary} --output=${page} $<TARGET_FILE:${program}>
      VERBATIM
      DEPENDS ${program}
      COMMENT "Writing the manual page of ${program}")
    list(APPEND manuals ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endforeach()
  add_custom_target(manuals ALL DEPENDS ${manuals})
else()
  message(STATUS "help2man not found: no manual pages (scripts/install-deps installs it)")
endif()

set(framework ct_platform ct_util ct_net ct_engine)
install(TARGETS ${framework} EXPORT CritterTowerTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CT_INSTALL_INCLUDEDIR})
foreach(folder platform util net engine)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}/
          DESTINATION ${CT_INSTALL_INCLUDEDIR}/${folder} FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/src/net/proto/
        DESTINATION ${CT_INSTALL_INCLUDEDIR}/net/proto FILES_MATCHING PATTERN "*.pb.h")
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/CritterTower)
install(EXPORT CritterTowerTargets NAMESPACE ct:: DESTINATION ${package_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/CritterTowerConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/CritterTowerConfig.cmake
                              INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/CritterTowerConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/CritterTowerConfig.cmake
              ${PROJECT_BINARY_DIR}/CritterTowerConfigVersion.cmake
        DESTINATION ${package_dir})
