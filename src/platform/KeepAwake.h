#pragma once

// The system idle mode: keeps the screen from blanking while asked. On this desktop the
// session's screen-saver service is asked to hold off where one answers; otherwise the wish
// is only recorded.
class KeepAwake
{
public:
    static void enable();
    static void disable();
    // Whether staying awake was asked for.
    static bool isEnabled();
    // Whether the session's screen saver holds an inhibition for us now.
    static bool isHeldBySession();
};
