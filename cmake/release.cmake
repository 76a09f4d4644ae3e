# The release's facts in one place, shared by the Debian package
# (package.cmake) and the Windows zip (windows.cmake).

# Moves with project(VERSION) at every release.
set(ZEMBROLT_RELEASE_DATE 2026-12-17)
set(ZEMBROLT_APP_ID org.zembrolt.zembrolt)
set(ZEMBROLT_HOMEPAGE "https://zembrolt.org" CACHE STRING
    "Home page; the metainfo's screenshots are under its /screenshots/")
set(CPACK_PACKAGE_CONTACT "Zembrolt developers <dev@zembrolt.invalid>")

target_compile_definitions(zembrolt PRIVATE ZEMBROLT_VERSION="${PROJECT_VERSION}")
