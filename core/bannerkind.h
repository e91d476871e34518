#pragma once

namespace lumera {

// The kinds of message the main window's banner shows, as the warning
// signals of the pages carry them: green for a success, red for a failure,
// amber for a warning (work done only in part: some rows of a file taken and
// others refused), so that a part that failed never looks like a success.
constexpr int cl_cBannerSuccess = 0;
constexpr int cl_cBannerError = 1;
constexpr int cl_cBannerWarning = 3;

// The kind of a message that reports rows or records taken and refused.
constexpr int cl_fBannerKindOfCounts(int taken, int refused)
{
    return refused == 0 ? cl_cBannerSuccess : taken == 0 ? cl_cBannerError : cl_cBannerWarning;
}

} // namespace lumera
