# Lays the count files into the game folder, each holding 0, only where missing:
# a rebuild never touches a player's saved games or boards.
foreach(name Ultimo.dat UltCeI.dat UltIyC.dat UltCas.dat UltIng.dat UltCoI.dat UltPart.dat)
  if(NOT EXISTS "${GAME_DIR}/${name}")
    string(ASCII 32 48 32 13 10 zero)
    file(WRITE "${GAME_DIR}/${name}" "${zero}")
  endif()
endforeach()
