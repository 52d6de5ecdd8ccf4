// longshot: the game's executable. Boots the engine and the framework and runs frames.
#include <cstdio>

int main()
{
    std::puts("longshot " LONGSHOT_VERSION);
    return 0;
}
