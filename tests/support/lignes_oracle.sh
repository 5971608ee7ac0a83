# Reading the oracles' lines (tests/support/ligne_oracle.h) in the real-window scripts: one JSON
# object a line, its "quoi" naming what it gives, read with jq (HYDRELLE_JQ, else the one on
# the path). Sourced.

jq_oracle=${HYDRELLE_JQ:-jq}
command -v "$jq_oracle" >/dev/null || { echo "FAIL: jq is needed to read the oracles' lines"; exit 1; }

# champs QUOI EXPRESSION...: for every line of standard input whose "quoi" is QUOI, the values
# of the jq expressions (.x, .rect.left, ...) separated by spaces, one line each. Fails on a line
# that is not JSON, and on a field the line lacks.
champs() {
  local quoi=$1 liste
  shift
  liste=$(IFS=,; echo "$*")
  "$jq_oracle" -r --arg quoi "$quoi" \
    "select(.quoi == \$quoi) | [$liste] | if any(. == null) then error(\"no such field in \\(.)\") else map(tostring) | join(\" \") end"
}
