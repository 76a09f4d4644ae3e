# Tests, benchmarks and the asset generator need packages a player does not.
# Each ZEMBROLT_BUILD_<PART> is AUTO (built when its packages are found),
# ON (a missing package is an error) or OFF. What AUTO leaves out is said in
# one status line, so building just the game needs only the game's packages.

set(_zembrolt_left_out "")

# zembrolt_optional_part(<PART> <what> <debian packages> <find_package names>...)
# sets ZEMBROLT_WITH_<PART> to ON or OFF.
function(zembrolt_optional_part part what debs)
  set(choice "${ZEMBROLT_BUILD_${part}}")
  set(ZEMBROLT_WITH_${part} OFF PARENT_SCOPE)
  if(NOT choice OR choice STREQUAL "OFF")
    return()
  endif()
  set(found ON)
  foreach(pkg IN LISTS ARGN)
    if(choice STREQUAL "AUTO")
      find_package(${pkg} QUIET)
    else()
      find_package(${pkg})
    endif()
    if(NOT ${pkg}_FOUND)
      set(found OFF)
    endif()
  endforeach()
  if(found)
    set(ZEMBROLT_WITH_${part} ON PARENT_SCOPE)
  elseif(choice STREQUAL "AUTO")
    set(_zembrolt_left_out "${_zembrolt_left_out}, ${what} (${debs})" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "ZEMBROLT_BUILD_${part}=ON but ${what} needs ${debs}; "
                        "scripts/test.sh installs them")
  endif()
endfunction()

foreach(part TESTS BENCH ASSETGEN)
  set(ZEMBROLT_BUILD_${part} AUTO CACHE STRING
      "Build this part: AUTO (when its packages are found), ON or OFF")
  set_property(CACHE ZEMBROLT_BUILD_${part} PROPERTY STRINGS AUTO ON OFF)
endforeach()

zembrolt_optional_part(TESTS "the tests" "libgtest-dev libmpfr-dev libsdl2-image-dev"
                       GTest MPFR SDL2Image)
zembrolt_optional_part(BENCH "the benchmarks" "libbenchmark-dev" benchmark)
zembrolt_optional_part(ASSETGEN "the asset generator" "libstb-dev libmp3lame-dev"
                       Stb Lame Threads)

if(_zembrolt_left_out)
  string(SUBSTRING "${_zembrolt_left_out}" 2 -1 _zembrolt_left_out)
  message(STATUS "Left out: ${_zembrolt_left_out}. The game builds without "
                 "them: install those packages (scripts/test.sh does) to get them.")
endif()
