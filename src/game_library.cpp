// Keeps the game library non-empty while its folders fill up.
namespace game_library {
int linked = 1;
}
