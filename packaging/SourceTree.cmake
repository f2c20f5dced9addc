# SPDX-License-Identifier: GPL-3.0-or-later
# The files of a source tree as the source archive holds them: without git's
# folder, Python's caches and build folders (a folder that holds a CMakeCache.txt,
# whatever its name, and the tree's own build..., out).
#
#   tutor_source_files(<variable> <tree>)          the files, relative to <tree>
#   tutor_copy_source_tree(<tree> <destination>)   those files, with their times

function(tutor_source_files variable tree)
  set(files "")
  set(pending "${tree}")
  while(pending)
    list(POP_FRONT pending folder)
    file(GLOB children LIST_DIRECTORIES true "${folder}/*")
    foreach(child IN LISTS children)
      file(RELATIVE_PATH relative "${tree}" "${child}")
      if(relative MATCHES "^(\\.git|build[^/]*|out)$|(^|/)__pycache__$")
        continue()
      endif()
      if(IS_DIRECTORY "${child}" AND NOT IS_SYMLINK "${child}")
        if(NOT EXISTS "${child}/CMakeCache.txt")
          list(APPEND pending "${child}")
        endif()
      else()
        list(APPEND files "${relative}")
      endif()
    endforeach()
  endwhile()
  list(SORT files)
  set(${variable} "${files}" PARENT_SCOPE)
endfunction()

function(tutor_copy_source_tree tree destination)
  tutor_source_files(files "${tree}")
  foreach(file IN LISTS files)
    get_filename_component(folder "${destination}/${file}" DIRECTORY)
    file(COPY "${tree}/${file}" DESTINATION "${folder}")
  endforeach()
endfunction()
