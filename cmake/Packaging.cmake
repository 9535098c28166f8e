# The Debian package of Quillmark, built by CPack from the install rules
# (scripts/package). Its dependencies on shared libraries are read from the
# installed programs by dpkg-shlibdeps; what the programs load at run time
# without linking to it is declared here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR Orvanne)
set(CPACK_PACKAGE_CONTACT "Orvanne <quillmark@orvanne.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML source editor with a French interface")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quillmark edits the source of web pages (HTML, SHTML, ASP, CFM, CSS and text)\n"
    "in colour-coded tabs; its dialogs write tables, frames, image maps, links,\n"
    "images, lists, forms, styles and scripts at the caret and read existing\n"
    "elements back. The interface is in French. qmark-tool runs the same text\n"
    "services on files in batch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvanne.org/quillmark/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QUILLMARK_BUILD_GUI)
  # The SVG icon engine and image reader (application icon, tool-bar icons).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
  # French Qt dialogs and editor texts, and the tool bar's icon set.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "qt6-translations-l10n, libqscintilla2-qt6-l10n, breeze-icon-theme-rcc")
  # Playing sounds picked in the file chooser and the media dialogs.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS
      "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, timgm6mb-soundfont")
endif()

include(CPack)
