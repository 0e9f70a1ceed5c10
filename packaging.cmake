# `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr makes
# glassfin_<version>_<arch>.deb; `apt-get install ./glassfin_*.deb` pulls in its libraries.
set(CPACK_PACKAGE_NAME glassfin)
set(CPACK_PACKAGE_VENDOR "the glassfin developers")
set(CPACK_PACKAGE_CONTACT "the glassfin developers <glassfin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "glassfin checks full-glass curtain walls (glass panels on glass fins, bonded by structural\n\
silicone): wind load, seismic action, panel strength and deflection, allowable span, fin and\n\
sealant joint, with a .docx or PDF calculation report. glassfin-cli runs the same checks on\n\
case files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the PDF books are made with, and the faces they are set in (found through
# fontconfig at run time, so dpkg-shlibdeps can't see the fonts). libxlsxwriter writes the
# schedules' workbooks; dpkg-shlibdeps finds it too, named here so that a package built
# without it can't pass unnoticed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libpangocairo-1.0-0, libpango-1.0-0, libcairo2, fonts-arphic-uming, fonts-liberation, libxlsxwriter4")
# Loaded at run time too: the X11/Wayland platform plugins, the Chinese Qt dialogs, a font for
# the Chinese texts on screen, and the desktop's opener for the report.
if(GLASSFIN_WINDOW)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, xdg-utils")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")
endif()
include(CPack)
