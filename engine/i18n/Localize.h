#pragma once
// Localize: shows the translation of a term in its object's Text, and follows the language.
// Setting the term shows its translation at once; an object without a Text is an authoring
// error, logged once with the object's name.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace tollip {

class Localize final : public Behaviour {
  public:
    const std::string& term() const { return term_; }
    void SetTerm(std::string_view term);
    // Shows the term again in the current language.
    void OnLocalize();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string term_;  // authored as "term"

  private:
    int listenerId_ = 0;
    bool warnedNoText_ = false;
};

}  // namespace tollip
