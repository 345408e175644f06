// The advisors' sentence rules: which sentence of the string table each advisor says about a
// figure, and how the chosen sentences join into one paragraph.
#include <cstring>

#include "dialogs/advisors.h"
#include "dialogs/run_dialog.h"
#include "platform/win16.h"


// The four ratio rules are tried in order and the last that applies decides. Negative current
// assets leave none of them applying; the company is then in the worst state the accountant
// knows, and he says so.
int accountantRatioSentence(float assets, float liabilities) {
    int sentence = 0;
    if (assets == 1 && liabilities >= 1) sentence = 13001;
    if (assets < 3 && liabilities == 1) sentence = 13002;
    if (assets >= 3 && liabilities == 1) sentence = 13003;
    if (assets == 0 || liabilities == 0) sentence = 13004;
    return sentence != 0 ? sentence : 13001;
}

int accountantControlSentence(int embezzlers) {
    if (embezzlers == 0) return 13005;
    return embezzlers > 4 ? 13007 : 13006;
}

int accountantProductivitySentence(float productivity) {
    if (productivity < 40) return 13008;
    if (productivity < 60) return 13009;
    if (productivity < 80) return 13010;
    return 13011;
}

int accountantPublicSentence(int isPublic, int profitableYears) {
    if (isPublic) return 13012;
    return profitableYears < 3 ? 13013 : 13014;
}

int economistPrimeSentence(float primeRate) {
    if (primeRate <= 4) return 12801;
    return primeRate <= 8 ? 12802 : 12803;
}

int economistUnemploymentSentence(float unemploymentRate) {
    if (unemploymentRate <= 4) return 12804;
    return unemploymentRate <= 8 ? 12805 : 12806;
}

int economistInflationSentence(float inflationRate) {
    if (inflationRate <= 2) return 12807;
    return inflationRate <= 6 ? 12808 : 12809;
}

// The market size as a percentage of the potential market. A potential market of exactly zero is
// as small as a market gets, so it takes the "small" sentence instead of dividing by zero.
int economistMarketSentence(float marketSize, float potentialMarket) {
    if (potentialMarket == 0) return 12810;
    float y = marketSize * 100 / potentialMarket;
    if (y > 5) return 12810;
    return y >= 1.5f ? 12811 : 12812;
}

int lawyerLiabilitySentence(float exposure, int insured) {
    if (exposure != 0) return insured ? 13103 : 13101;
    return insured ? 13102 : 13104;
}

int lawyerDisasterSentence(float exposure, int insured) {
    if (exposure != 0) return insured ? 13107 : 13105;
    return insured ? 13106 : 13108;
}

int lawyerStockholderSentence(float exposure, int isPublic) {
    if (exposure != 0) return 13111;
    return isPublic ? 13109 : 13110;
}

int prPenetrationSentence(float penetration) {
    if (penetration < 15) return 12901;
    return penetration <= 60 ? 12902 : 12903;
}

int prShareSentence(float share) {
    if (share < 25) return 12904;
    return share <= 65 ? 12905 : 12906;
}

int prImageSentence(float image) {
    if (image < -10) return 12907;
    return image <= 25 ? 12908 : 12909;
}

void composeAdvice(const int* sentenceIds, int count) {
    dialogsState().adviceText[0] = 0;
    size_t used = 0;
    for (int i = 0; i < count; ++i) {
        char sentence[SENTENCE_SIZE] = "";
        if (sentenceIds[i] != 0) LoadString(app().instance, UINT(sentenceIds[i]), sentence, 256);
        size_t length = std::strlen(sentence);
        if (used + length >= sizeof dialogsState().adviceText) length = sizeof dialogsState().adviceText - 1 - used;
        std::memcpy(dialogsState().adviceText + used, sentence, length);
        used += length;
        dialogsState().adviceText[used] = 0;
    }
}
