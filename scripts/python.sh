# python.sh: sourced by the scripts; `python_with MODULE...` prints the Python 3 that imports every
# module named: the python3 on the PATH, or else Debian's own, to which Debian's python3-*
# packages belong (another python3 first on the PATH, pyenv's say, may not have them); where
# neither does, python3, whose import then says what is missing.
python_with() {
    local candidate modules
    modules=$(IFS=,; echo "$*")
    for candidate in python3 /usr/bin/python3; do
        if "$candidate" -c "import $modules" 2>/dev/null; then
            echo "$candidate"
            return
        fi
    done
    echo python3
}
