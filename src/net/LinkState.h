#pragma once

/// The state of the link to the game server (GSL).
enum GslLinkState : short {
    GSL_LINK_NONE = -1,  ///< None has been tried.
    GSL_LINK_OK = 0,     ///< The handshake is done.
    GSL_LINK_FAILED = 1, ///< None could be made.
    GSL_LINK_LOST = 2,   ///< It broke, or was cancelled.
};

enum LoginState { LOGIN_NONE = -2, LOGIN_FAILED = -1, LOGIN_OK = 1 };
