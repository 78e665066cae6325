# precompile_headers(TARGET HEADER...): the target's precompiled header, built again wherever clang would refuse it.
#
# A system update gives the headers that it installs their package's own time, older than the build, so ninja would
# keep the precompiled header, and clang would refuse it in every file that reads one of them, build after build.
# Before each build of the target, clang compares the header with the files that it was built from, as it does when it
# reads it, and a stamp that it depends on is touched where they differ.
function(precompile_headers target)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    # Where CMake puts the header; tests/cmake/system_update_test.sh fails if that moves.
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
    set(stamp ${folder}/cmake_pch.checked)
    # A byproduct: where the check leaves the stamp alone, ninja builds nothing after it.
    add_custom_target(${target}-header-check
        COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DHEADER=${folder}/cmake_pch.hxx.pch -DSTAMP=${stamp}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_precompiled_header.cmake
        BYPRODUCTS ${stamp}
        COMMENT "Checking the precompiled header of ${target}"
        VERBATIM)
    set_source_files_properties(${folder}/cmake_pch.hxx.cxx PROPERTIES OBJECT_DEPENDS ${stamp})
endfunction()
