-- This script reaches the player through the update server.
return "News: version 2 has arrived."
