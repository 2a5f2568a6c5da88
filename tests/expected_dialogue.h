// The dialogue text each program must write, built from the parts that vary,
// for the end-to-end tests.
#ifndef EXPECTED_DIALOGUE_H
#define EXPECTED_DIALOGUE_H

#include <string>

inline const std::string timecred_prompts = "\nWhat is your Credit Cunsumption Rate? "
                                            "\nHow Many Hours Do You Wish to Give? "
                                            "\nHow Many Mins Do You Wish to Give? "
                                            "\nHow Many Secs Do You Wish to Give? ";
inline const std::string credtime_prompts = "\nHow Many Credits? \nConsumption Rate? ";

// timecred's whole output: the time as echoed ("1 Hours 2 Mins 3 Secs") and the credits.
inline std::string timecred_answer(const char *time, const char *credits)
{
	return timecred_prompts + "\n " + time + " is " + credits + " credits.\n\n";
}

// credtime's whole output: the echoed replies ("313: Rate: 5") and the time.
inline std::string credtime_answer(const char *replies, const char *hours, const char *minutes,
                                   const char *seconds)
{
	return credtime_prompts + "Credits being " + replies + "\nHours: " + hours +
	       "\nMins : " + minutes + "\nSecs : " + seconds;
}

// credtime's whole output at a rate of 0.
inline std::string credtime_no_time(const char *replies)
{
	return credtime_prompts + "Credits being " + replies +
	       "\nNo time can be worked out at a rate of 0.";
}

#endif
