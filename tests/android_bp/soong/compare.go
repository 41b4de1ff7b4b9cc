// SPDX-License-Identifier: Apache-2.0

package main

import (
	"bufio"
	"os"
	"path/filepath"
	"sort"
	"strings"
)

// What Android 8.0 knows, as known_to_android_8_0.txt lists it.
type knownList struct {
	types      map[string]bool
	properties map[string][]string // the module types a property is known on; none for any
	values     map[string]map[string]bool
	flags      []string // a trailing * matches any rest
}

func readKnown(path string) (knownList, error) {
	known := knownList{map[string]bool{}, map[string][]string{}, map[string]map[string]bool{}, nil}
	lines, err := readLines(path)
	for _, line := range lines {
		f := strings.Fields(line)
		if len(f) < 2 || strings.HasPrefix(f[0], "#") {
			continue
		}
		switch f[0] {
		case "type":
			known.types[f[1]] = true
		case "property":
			known.properties[f[1]] = f[2:]
		case "value":
			if known.values[f[1]] == nil {
				known.values[f[1]] = map[string]bool{}
			}
			known.values[f[1]][f[2]] = true
		case "flag":
			known.flags = append(known.flags, f[1])
		}
	}
	return known, err
}

func (known knownList) flag(flag string) bool {
	for _, k := range known.flags {
		if k == flag || strings.HasSuffix(k, "*") && strings.HasPrefix(flag, strings.TrimSuffix(k, "*")) {
			return true
		}
	}
	return false
}

// compare holds the facts that -facts prints to what Android 8.0 knows and to the CMake build's
// facts in cmakeDir, and gives each difference.
func compare(facts, knownPath, cmakeDir string) ([]string, error) {
	known, err := readKnown(knownPath)
	if err != nil {
		return nil, err
	}
	const confirm = ": confirm it in Android 8.0's Soong, then add it to known_to_android_8_0.txt"
	var problems []string
	types := map[string]string{}
	users := map[string][]string{} // the modules that name each cc_defaults
	var declared [][2]string       // module, property
	var android [][3]string        // module, key, value
	for _, line := range strings.Split(facts, "\n") {
		f := strings.SplitN(line, " ", 4)
		switch {
		case len(f) == 3 && f[0] == "module":
			types[f[1]] = f[2]
			if !known.types[f[2]] {
				problems = append(problems, "module "+f[1]+": type "+f[2]+" is unknown to Android 8.0"+confirm)
			}
			android = append(android, [3]string{f[1], "type", f[2]})
		case len(f) == 3 && f[0] == "uses":
			users[f[2]] = append(users[f[2]], f[1])
		case len(f) == 3 && f[0] == "property":
			if _, found := known.properties[f[2]]; !found {
				problems = append(problems, "module "+f[1]+": property "+f[2]+" is unknown to Android 8.0"+confirm)
			} else {
				declared = append(declared, [2]string{f[1], f[2]})
			}
		case len(f) == 4 && f[0] == "fact":
			if values, listed := known.values[f[2]]; listed && !values[f[3]] {
				problems = append(problems, "module "+f[1]+": "+f[2]+" "+f[3]+" is unknown to Android 8.0"+confirm)
			}
			if strings.HasSuffix(f[2], "flags") && !known.flag(f[3]) {
				problems = append(problems, "module "+f[1]+": flag "+f[3]+" ("+f[2]+") is not known to both of Android 8.0's clangs (4.0 and 5.0): confirm that both have it, then add it to known_to_android_8_0.txt")
			}
			android = append(android, [3]string{f[1], f[2], f[3]})
		}
	}

	// A property that 8.0 knows on some module types alone, on a module of another type, or in
	// defaults that a module of another type uses.
	for _, property := range declared {
		on := known.properties[property[1]]
		if len(on) == 0 {
			continue
		}
		for _, module := range modulesSetting(property[0], types, users) {
			if !contains(on, types[module]) {
				where := ""
				if module != property[0] {
					where = " (from its defaults " + property[0] + ")"
				}
				problems = append(problems, "module "+module+": property "+property[1]+where+" is unknown to Android 8.0 on "+types[module]+confirm)
			}
		}
	}

	// In step with CMake: the modules it expects, and the facts of those it builds.
	var cmake [][3]string
	expected, present, notOwn := map[string]bool{}, map[string]bool{}, map[string]bool{}
	paths, _ := filepath.Glob(filepath.Join(cmakeDir, "*.txt"))
	for _, path := range paths {
		lines, err := readLines(path)
		if err != nil {
			return nil, err
		}
		for _, line := range lines {
			f := strings.SplitN(line, " ", 3)
			switch {
			case strings.HasPrefix(line, "not_own "):
				notOwn[strings.TrimPrefix(line, "not_own ")] = true // a flag may hold blanks
			case len(f) == 2 && f[0] == "expect":
				expected[f[1]] = true
			case len(f) == 2 && f[0] == "present":
				present[f[1]] = true
			case len(f) == 3 && strings.HasPrefix(f[1], "flags.") || len(f) == 3 && strings.HasPrefix(f[1], "defines."):
				// A language's flags or definitions, as a ';'-separated list.
				for _, value := range strings.Split(f[2], ";") {
					if strings.HasPrefix(f[1], "defines.") && value != "" {
						value = "-D" + value
					}
					cmake = append(cmake, [3]string{f[0], strings.Replace(f[1], "defines.", "flags.", 1), value})
				}
			case len(f) == 3:
				cmake = append(cmake, [3]string{f[0], f[1], f[2]})
			}
		}
	}
	for module, moduleType := range types {
		if moduleType != "cc_defaults" && !expected[module] {
			problems = append(problems, "module "+module+": no CMake target builds it")
		}
	}
	for module := range expected {
		if _, found := types[module]; !found {
			problems = append(problems, "no module "+module+" in Android.bp")
		}
	}
	var ours [][3]string
	for _, fact := range android {
		if present[fact[0]] {
			ours = append(ours, fact)
		}
	}
	androidFacts, cmakeFacts := normalise(ours, notOwn), normalise(cmake, notOwn)
	for fact := range androidFacts {
		if !cmakeFacts[fact] {
			problems = append(problems, "module "+strings.Replace(fact, " ", ": ", 1)+" in Android.bp, not in CMake")
		}
	}
	for fact := range cmakeFacts {
		if !androidFacts[fact] {
			problems = append(problems, "module "+strings.Replace(fact, " ", ": ", 1)+" in CMake, not in Android.bp")
		}
	}
	sort.Strings(problems)
	return problems, nil
}

// normalise gives facts as "MODULE KEY VALUE": cflags, cppflags, conlyflags and cpp_std become the
// flags each language of the module's srcs is compiled with (flags.C, flags.CXX), and the flags
// that are no module's own, and empty values, are left out.
func normalise(facts [][3]string, notOwn map[string]bool) map[string]bool {
	languages := map[string]map[string]bool{}
	for _, fact := range facts {
		if fact[1] == "srcs" {
			if languages[fact[0]] == nil {
				languages[fact[0]] = map[string]bool{}
			}
			language := "CXX"
			if strings.HasSuffix(fact[2], ".c") {
				language = "C"
			}
			languages[fact[0]][language] = true
		}
	}
	forLanguages := map[string][]string{"cflags": {"C", "CXX"}, "cppflags": {"CXX"},
		"cpp_std": {"CXX"}, "conlyflags": {"C"}, "flags.C": {"C"}, "flags.CXX": {"CXX"}}
	normalised := map[string]bool{}
	for _, fact := range facts {
		module, key, value := fact[0], fact[1], fact[2]
		if value == "" {
			continue
		}
		targets, isFlag := forLanguages[key]
		if !isFlag {
			normalised[module+" "+key+" "+value] = true
			continue
		}
		if key == "cpp_std" {
			value = "-std=" + value
		}
		for _, language := range targets {
			if languages[module][language] && !notOwn[value] {
				normalised[module+" flags."+language+" "+value] = true
			}
		}
	}
	return normalised
}

// modulesSetting gives the modules that a property set in module gets to: the module itself, or,
// for a cc_defaults, every module that names it, directly or through other defaults.
func modulesSetting(module string, types map[string]string, users map[string][]string) []string {
	if types[module] != "cc_defaults" {
		return []string{module}
	}
	var modules []string
	seen := map[string]bool{module: true}
	pending := []string{module}
	for len(pending) > 0 {
		next := pending[0]
		pending = pending[1:]
		for _, user := range users[next] {
			if seen[user] {
				continue
			}
			seen[user] = true
			if types[user] == "cc_defaults" {
				pending = append(pending, user)
			} else {
				modules = append(modules, user)
			}
		}
	}
	return modules
}

func contains(list []string, item string) bool {
	for _, listed := range list {
		if listed == item {
			return true
		}
	}
	return false
}

func readLines(path string) ([]string, error) {
	file, err := os.Open(path)
	if err != nil {
		return nil, err
	}
	defer file.Close()
	var lines []string
	scanner := bufio.NewScanner(file)
	for scanner.Scan() {
		lines = append(lines, scanner.Text())
	}
	return lines, scanner.Err()
}
