#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The tip-of-the-day window's texts.
inline constexpr std::string_view kTipCaption = "L'astuce du jour";
inline constexpr std::string_view kTipHeading = "Le saviez-vous...";
inline constexpr std::string_view kTipShowAtStartCheck = "Voir les astuces \xe0 l'ex\xe9"
                                                         "cution";
inline constexpr std::string_view kTipNextButton = "&Suivant";
inline constexpr std::string_view kTipPreviousButton = "&Pr\xe9"
                                                       "c\xe9"
                                                       "dent";
// The only tip when the tips file is missing or holds none.
inline constexpr std::string_view kNoTipsText =
    "Aucune astuce n'est disponible : le fichier ref/astuces.ref est absent ou vide.";

// The tips of the file (one a line, Windows-1252, CR LF or LF line ends;
// blank lines are skipped), or the one kNoTipsText when there are none.
std::vector<std::string> LoadTips(const std::string& path);

// A tip number brought back into 1..count: above count it becomes 1, below 1
// it becomes count.
int WrapTipNumber(int number, int count);

// The tip window's state: the tips and the number of the one shown.
class TipOfTheDay {
  public:
    // `tips` must not be empty (LoadTips never gives an empty list);
    // `storedNumber` is the setting AstuceNum.
    TipOfTheDay(std::vector<std::string> tips, int storedNumber);

    int Number() const { return number_; }
    int Count() const { return static_cast<int>(tips_.size()); }
    const std::string& Text() const;
    // "3/30": the number, "/" and the count.
    std::string CounterText() const;

    void Next() { number_ = WrapTipNumber(number_ + 1, Count()); }
    void Previous() { number_ = WrapTipNumber(number_ - 1, Count()); }

    // The AstuceNum stored when the window closes: the following tip.
    int NumberToStore() const { return WrapTipNumber(number_ + 1, Count()); }

  private:
    std::vector<std::string> tips_;
    int number_;
};

} // namespace qm
